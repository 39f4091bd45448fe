/*
 * Builds the log text of a call, joining arguments as they are, without quotes or escapes:
 * StoreReview.LaunchReviewFlow(1).
 */
#include "engine/platform/ServiceCall.h"

namespace engine {

std::string FormatServiceCall(std::string_view service, const ServiceCall& call) {
    std::string line(service);
    line += '.';
    line += call.method;
    line += '(';
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        if (i > 0) line += ", ";
        line += call.arguments[i];
    }
    line += ')';
    return line;
}

}  // namespace engine
