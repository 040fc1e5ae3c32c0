/*
 * Reads the server's JSON strictly into a ServerContent and writes that object back out, so bad
 * data fails the job.
 */
#include "bake/data/ServerData.h"

#include "bake/Bake.h"
#include "desktop/server/ServerContent.h"
#include "engine/core/Files.h"

namespace Tarvok {

void BakeServerData(Bake& bake) {
    const Bake::Path source = bake.Source("server/LocalServer.json");
    const Bake::Path output = bake.Output("Server/LocalServer.json");
    // The paths are captured by value because the job runs after this function has returned.
    bake.Job(output, {source}, [source, output] {
        ServerContent content;
        Read(Source{.value = JsonValue::Parse(ReadFile(source).value_or("")), .strict = true}, content);
        WriteFile(output, ToJson(content));
    });
}

}  // namespace Tarvok
