#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace clave::testing {

// Names each case of a table after its `what`: letters and digits kept, anything else '_'.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    }
};

}  // namespace clave::testing
