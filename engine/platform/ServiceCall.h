#pragma once
// One call made on a platform service, as recorded by the default implementations so that
// tests can see what the game asked of the platform.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ServiceCall {
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const ServiceCall&) const = default;
};

// "Service.Method(a, b)": the line the default implementations log.
std::string FormatServiceCall(std::string_view service, const ServiceCall& call);

}  // namespace engine
