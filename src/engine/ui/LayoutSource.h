#pragma once

namespace Tarvok {

// A component that knows how large its node would like to be.
class LayoutSource {
public:
    virtual float PreferredWidth() = 0;
    // At the node's present width.
    virtual float PreferredHeight() = 0;

protected:
    ~LayoutSource() = default;
};

}  // namespace Tarvok
