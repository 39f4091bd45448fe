#include "qv/inventory/Objective.h"

#include "qv/inventory/TranslatedText.h"

namespace QV {

std::string Objective::GetTitle(int language) const {
    return TranslatedText(title, titleLineID, language);
}

}  // namespace QV
