#pragma once
// The known name an unknown one was most likely meant to be, for "did you mean" hints in
// messages about authored data.

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The known name nearest the wanted one by edit distance (a swap of two neighbouring letters
// is one edit; letter case counts only to break a tie), when it is near enough to be a slip
// of the pen; empty otherwise. The first of equally near names wins.
std::string_view NearestName(std::string_view wanted, std::span<const std::string_view> known);

// "; did you mean 'NAME'?" for the nearest name, or empty when none is near.
std::string DidYouMean(std::string_view wanted, std::span<const std::string_view> known);

}  // namespace engine
