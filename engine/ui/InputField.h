#pragma once
// A one-line (or multi-line) text entry: selecting or clicking it starts editing; typed
// characters (of the content type, within the character limit) are added at the end,
// Backspace removes the last one, Return ends editing (a new line in multi-line fields).
// The text shows in its text component (masked for passwords), the placeholder while empty.
// onValueChanged follows every edit, onEndEdit the end of editing.

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    // The key codes it handles (the engine's key numbering).
    static constexpr int kBackspace = 8;
    static constexpr int kReturn = 13;
    static constexpr int kEscape = 27;
    static constexpr int kKeypadEnter = 271;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    std::string text;
    int characterLimit = 0;  // 0: none
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;
    Event<void(const std::string&)> onValueChanged;
    Event<void(const std::string&)> onEndEdit;

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Sets the text (cut to the limit) and shows it; raises onValueChanged on a change.
    void SetText(const std::string& value, bool sendCallback = true);
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
    // Whether a character may go in at the end of the current text.
    bool Accepts(char32_t c) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
        QV_FIELD(textComponent);
        QV_FIELD(placeholder);
        QV_FIELD(text);
        QV_FIELD(characterLimit);
        QV_FIELD(contentType);
        QV_FIELD(lineType);
        QV_FIELD(readOnly);
    }

private:
    void Show();
    void Append(char32_t c);
    void Backspace();
    bool focused_ = false;
};

QV_ENUM_TABLE(InputField::ContentType, {InputField::ContentType::Standard, "Standard"},
              {InputField::ContentType::Autocorrected, "Autocorrected"},
              {InputField::ContentType::IntegerNumber, "IntegerNumber"},
              {InputField::ContentType::DecimalNumber, "DecimalNumber"},
              {InputField::ContentType::Alphanumeric, "Alphanumeric"},
              {InputField::ContentType::Name, "Name"},
              {InputField::ContentType::EmailAddress, "EmailAddress"},
              {InputField::ContentType::Password, "Password"},
              {InputField::ContentType::Pin, "Pin"}, {InputField::ContentType::Custom, "Custom"})
QV_ENUM_TABLE(InputField::LineType, {InputField::LineType::SingleLine, "SingleLine"},
              {InputField::LineType::MultiLineSubmit, "MultiLineSubmit"},
              {InputField::LineType::MultiLineNewline, "MultiLineNewline"})

}  // namespace engine
