// The choices the tables make that no source makes for them: which of GNU units'
// density definitions is an element's density (the common allotrope where there are
// several), what that form is called in Japanese, and where a name too wide for its
// column is broken. It holds no value from a source.
#pragma once

#include <string_view>
#include <vector>

namespace tablegen {

struct ElementChoice {
    std::string_view densityName; // the definition in GNU units' file
    std::string_view form;        // the allotrope in Japanese, or empty for an element of one form
    std::vector<std::string_view> nameLines; // empty: the name on one line
};

// For Z = 1 to 92; throws tablegen::Error for any other Z.
ElementChoice choiceFor(int z);

} // namespace tablegen
