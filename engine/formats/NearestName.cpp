/*
 * Picks the known name a misspelt one is closest to and words it as a hint. DidYouMean asks
 * NearestName, which measures candidates of similar length with EditDistance and keeps the best so
 * far. CaseDifferences decides only between candidates that match apart from letter case. The
 * functions share no state, and the returned view points into the caller's names.
 */
#include "engine/formats/NearestName.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/formats/ShownText.h"

namespace engine {

namespace {

// tolower is undefined for most negative values, so the char goes through unsigned char first.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Optimal-string-alignment distance without regard to case: insertions, deletions,
// substitutions and swaps of neighbours each cost one.
int EditDistance(std::string_view a, std::string_view b) {
    const size_t n = a.size();
    const size_t m = b.size();
    std::vector<int> before(m + 1), previous(m + 1), current(m + 1);
    for (size_t j = 0; j <= m; ++j) previous[j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        for (size_t j = 1; j <= m; ++j) {
            const int cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            int best = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            // A swap needs the row two back: for "ab" and "ba", i = j = 2 gives before[0] + 1 = 1,
            // where the other edits give 2.
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) &&
                Lower(a[i - 2]) == Lower(b[j - 1])) {
                best = std::min(best, before[j - 2] + 1);
            }
            current[j] = best;
        }
        // The rows rotate: before takes row i - 1, previous row i, and current the old storage to
        // overwrite.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

int CaseDifferences(std::string_view a, std::string_view b) {
    int count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
    return count;
}

}  // namespace

std::string_view NearestName(std::string_view wanted, std::span<const std::string_view> known) {
    // Short names leave little to go on; long ones may carry a few slips.
    const int allowed = std::clamp(static_cast<int>(wanted.size()) / 4, 1, 3);
    std::string_view nearest;
    // One above the allowance, so the strict comparison below admits distances up to it: 8 letters
    // allow 2, so 2 passes and 3 does not.
    int nearestDistance = allowed + 1;
    int nearestCase = 0;
    for (std::string_view name : known) {
        if (name.empty() || name == wanted) continue;
        // Names whose lengths differ by more than the allowance cannot be near.
        const int lengthGap = static_cast<int>(name.size() > wanted.size()
                                                   ? name.size() - wanted.size()
                                                   : wanted.size() - name.size());
        if (lengthGap > allowed) continue;
        const int distance = EditDistance(wanted, name);
        const int caseDifferences = distance == 0 ? CaseDifferences(wanted, name) : 0;
        if (distance < nearestDistance ||
            (distance == 0 && nearestDistance == 0 && caseDifferences < nearestCase)) {
            nearest = name;
            nearestDistance = distance;
            nearestCase = caseDifferences;
        }
    }
    return nearest;
}

std::string DidYouMean(std::string_view wanted, std::span<const std::string_view> known) {
    const std::string_view nearest = NearestName(wanted, known);
    if (nearest.empty()) return {};
    return "; did you mean '" + ShowText(nearest) + "'?";
}

}  // namespace engine
