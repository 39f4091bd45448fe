#pragma once
// Implemented by every component that owns texts the player reads: each text, by index, with
// the line ID of its translations.

#include <string>

namespace QV {

class ITranslatable {
public:
    virtual ~ITranslatable() = default;
    virtual std::string GetTranslatableString(int index) const = 0;
    virtual int GetTranslationID(int index) const = 0;
};

}  // namespace QV
