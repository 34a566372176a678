#pragma once

#include "engine/Signal.h"

#include <string_view>

namespace engine {
class Store;
}

namespace velmora {

// The install report. Each start sends one, without waiting for the answer, until one has got through; that is noted
// in the store under `kReportedKey`.
class MyDB {
public:
    static constexpr std::string_view kReportedKey = "install";
    enum class PlatformCode { iOS = 1, Other = 2 };  // sent to the publisher: keep the values

    void _install(std::string_view host, std::string_view appPrefix, engine::Store& so, PlatformCode os);

private:
    engine::Connection myLoader_;
};

}  // namespace velmora
