/*
 * Checks data tables in their text and byte forms, from parsing rows to keeping whole tables in
 * the component. The row structs list their columns, and both forms follow that order. Faults are
 * compared as text, with the number of the line or record in front. A malformed row fails the
 * whole table, while a row that is merely absent is reported through MissingRow or a logged
 * warning.
 */
#include <gmock/gmock.h>

#include "framework/data_table/DataTableComponent.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using DataTableTest = RunTest;

struct WideRow : DataRow {
    int32_t Count = 0;
    float Scale = 0;
    double Growth = 0;
    bool Flag = false;
    std::vector<int32_t> List;
    std::string Name;

    TARVOK_COLUMNS(Count, Scale, Growth, Flag, List, Name)
};

// Has no remark cell, so its columns follow the Id directly.
struct NameRow : DataRowWithoutRemark {
    std::string Name;

    TARVOK_COLUMNS(Name)
};

// Needs the ids 2, 3 and 7, as both ends of a range count.
struct NeededRow : DataRowWithoutRemark {
    std::string Name;

    TARVOK_COLUMNS(Name)

    static constexpr IdRange kNeededIds[] = {{2, 3}, {7, 7}};
    static constexpr int kFewestRows = 3;
};

// "line: reason", or the empty text when the file parses.
template <class Row>
std::string FaultIn(const std::string& file, LoadType loadType) {
    try {
        DataTable<Row>().Parse(file, loadType);
        return "";
    } catch (const DataTableError& error) {
        return fmt::format("{}: {}", error.Line, error.what());
    }
}

TEST_F(DataTableTest, TextAndBytesFormsHoldTheSameRows) {
    const std::string name(200, 'x');
    DataTable<WideRow> text;
    // Mixes what the parser must accept: a comment line, an empty line, three kinds of line break,
    // spaces around a number, mixed case, quotes around a list, an extra cell and an empty last
    // cell.
    text.Parse("#\tId\r\n\r\t7\tremark\t -2 \t1.5\t2\ttRUE\t\"1,2\"\t" + name + "\textra\n\t3\t\t0\t0\t0\tFalse\t5\t",
               LoadType::Text);

    // The length in front leaves itself out: 4 + 4 + 4 + 8 + 1 + 4 + 202 = 227. The name's own
    // length takes two bytes, as 200 doesn't fit in seven bits. The remark is dropped. The s
    // suffix keeps the zero bytes, and the literal is split so that an escape doesn't swallow the
    // digit after it.
    const std::string record =
        "\xE3\0\0\0"
        "\7\0\0\0"
        "\xFE\xFF\xFF\xFF"
        "\0\0\xC0\x3F"
        "\0\0\0\0\0\0\0\x40"
        "\1"
        "\3"
        "1,2"
        "\xC8\1"s +
        name;
    EXPECT_EQ(text.ToBytes().substr(0, record.size()), record);

    DataTable<WideRow> bytes;
    bytes.Parse(text.ToBytes(), LoadType::Bytes);
    const WideRow& row = *bytes.GetDataRow(7);
    EXPECT_EQ(std::tuple(row.Count, row.Scale, row.Growth, row.Flag, row.Name), std::tuple(-2, 1.5f, 2.0, true, name));
    EXPECT_THAT(row.List, ElementsAre(1, 2));
    EXPECT_THAT(bytes.GetAllDataRows(), ElementsAre(&row, bytes.GetDataRow(3)));
    EXPECT_EQ(bytes.GetDataRow([](const WideRow& each) { return !each.Flag; })->Id, 3);
    EXPECT_EQ(bytes.GetDataRow(4), nullptr);
}

TEST_F(DataTableTest, AMalformedLineNamesItsColumn) {
    const std::pair<const char*, const char*> cases[] = {
        {"\t\t\t0\t0\t0\tTrue\t1\ta", "2: Id: ''"},   {"\t1\t\t1.5\t0\t0\tTrue\t1\ta", "2: Count: '1.5'"},
        {"\t1\t\t0\tnan\t0\tTrue\t1\ta", "2: Scale"}, {"\t1\t\t0\t0\t0\t1\t1\ta", "2: Flag"},
        {"\t1\t\t0\t0\t0\tTrue\t1,\ta", "2: List"},   {"\t1\t\t0\t0\t0\tTrue\t1", "2: Name: the cell is missing"},
    };
    for (const auto& [line, fault] : cases)
        EXPECT_THAT(FaultIn<WideRow>("#\r\n"s + line, LoadType::Text), HasSubstr(fault));
}

TEST_F(DataTableTest, DamagedRecordsFailTheTable) {
    const std::string record =
        "\7\0\0\0"
        "\1\0\0\0"
        "\2ab"s;
    // An empty file is a valid table without rows, so the loop over cut records below starts at
    // one byte.
    EXPECT_EQ(FaultIn<NameRow>("", LoadType::Bytes), "");
    EXPECT_EQ(FaultIn<NameRow>("\6\0\0\0"
                               "\2\0\0\0"
                               "\0?"s +
                                   record,
                               LoadType::Bytes),
              "")
        << "spare bytes are skipped";

    for (size_t size = 1; size < record.size(); ++size)
        EXPECT_NE(FaultIn<NameRow>(record.substr(0, size), LoadType::Bytes), "");
    // In turn: a repeated Id, a record too short for an Id, a length beyond the end of the file, a
    // name that runs past its record into a byte that does exist, and a name length that hasn't
    // ended after five bytes.
    for (const std::string& second : {record, "\0\0\0\0"s, "\xFF\xFF\xFF\xFF"s,
                                      "\5\0\0\0"
                                      "\2\0\0\0"
                                      "\1?"s,
                                      "\12\0\0\0"
                                      "\2\0\0\0"
                                      "\x80\x80\x80\x80\x80\0"s})
        EXPECT_THAT(FaultIn<NameRow>(record + second, LoadType::Bytes), testing::StartsWith("2: "));
    EXPECT_THAT(FaultIn<NameRow>(record, LoadType::Stream), HasSubstr("stream form"));
}

TEST(DataTable, NamesTheFirstRowThatItsRowClassNeedsAndItLacks) {
    // The number of rows is checked before the ids, and the order of the rows in the file doesn't
    // matter.
    const std::pair<const char*, const char*> cases[] = {
        {"", "the table has 0 rows and needs 3 or more"},
        {"\t2\ta\n\t3\tb", "the table has 2 rows and needs 3 or more"},
        {"\t2\ta\n\t7\tb\n\t9\tc", "row 3 is missing"},
        {"\t3\ta\n\t2\tb\n\t8\tc", "row 7 is missing"},
        {"\t7\ta\n\t3\tb\n\t2\tc", ""},
    };
    for (const auto& [file, missing] : cases) {
        DataTable<NeededRow> table;
        table.Parse(file, LoadType::Text);
        EXPECT_EQ(table.MissingRow(), missing) << file;
    }
    EXPECT_EQ(DataTable<NameRow>().MissingRow(), "");
}

TEST_F(DataTableTest, ARowThatACallerGoesOnWithoutIsLoggedOnceForEachId) {
    DataTableComponent tables;
    tables.AddDataTable(
        {.Table = std::make_shared<DataTable<NameRow>>(), .DataTableName = "Names", .Form = LoadType::Text},
        "\t1\tone");
    EXPECT_EQ(tables.FindDataRow<NameRow>(1)->Name, "one");
    // Four failed lookups must leave two warnings, one for each id.
    for (int time = 0; time < 2; ++time)
        for (int id : {2, 3}) EXPECT_EQ(tables.FindDataRow<NameRow>(id), nullptr);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("The data table 'Names' has no row 2.", "The data table 'Names' has no row 3."));
}

TEST(DataTableComponent, KeepsWholeTablesByVariantAndNeverReplacesOne) {
    DataTableComponent tables;
    const auto add = [&](const char* variant, const char* file) {
        tables.AddDataTable(
            {.Table = std::make_shared<DataTable<NameRow>>(), .Variant = variant, .Form = LoadType::Text}, file);
    };
    // The second line fails, so the good first row isn't kept either, and the place stays free for
    // the next add.
    EXPECT_THROW(add("", "\t1\tgood\n\tbad"), DataTableError);
    EXPECT_EQ(tables.GetDataTable<NameRow>(), nullptr);

    add("", "\t1\tplain");
    add("Hard", "\t1\thard");
    EXPECT_THROW(add("", "\t1\tagain"), DataTableError);
    EXPECT_EQ(tables.GetDataRow<NameRow>(1)->Name, "plain");
    EXPECT_EQ(tables.GetDataTable<NameRow>("Hard")->GetDataRow(1)->Name, "hard");
    EXPECT_EQ(tables.GetDataRow<WideRow>(1), nullptr);
}

}  // namespace
}  // namespace Tarvok
