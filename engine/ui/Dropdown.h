#pragma once
// A choice of one option: its caption (text and image) shows the chosen option; a click or
// submit opens a list made from the template (an inactive child holding a Toggle as the item,
// with a Text, and an Image when options have pictures), one item per option below the first.
// Picking an item chooses it, closes the list and raises onValueChanged; cancel closes it.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;

        template <class V>
        void Reflect(V& v) {
            QV_FIELD(text);
            QV_FIELD(image);
        }
    };

    Ref<RectTransform> templateRect;  // authored as "template"
    Ref<Text> captionText;
    Ref<Image> captionImage;
    std::vector<OptionData> options;
    int value = 0;
    Event<void(int)> onValueChanged;

    void Set(int index, bool sendCallback = true);
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list's item objects while it is open (tests and navigation).
    const std::vector<Ref<GameObject>>& items() const { return items_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Selectable);
        v("template", templateRect);
        QV_FIELD(captionText);
        QV_FIELD(captionImage);
        QV_FIELD(options);
        QV_FIELD(value);
    }

private:
    void Pick(int index);

    Ref<GameObject> list_;
    std::vector<Ref<GameObject>> items_;
    std::vector<ScopedConnection> itemConnections_;
};

}  // namespace engine
