#include "qv/inventory/Document.h"

#include "qv/inventory/TranslatedText.h"

namespace QV {

std::string Document::GetTitleText(int language) const {
    return TranslatedText(title, titleLineID, language);
}

}  // namespace QV
