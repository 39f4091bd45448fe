#pragma once
// The base of everything drawn in the world: its switch, its materials, where it sorts among the others and
// the box it covers. The scene pass draws the renderers enabled at the time, from a list kept
// as they enable and disable, so a frame never searches the scenes for them.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;

class Renderer : public Behaviour {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // The material assets as authored; shared by every renderer that names them.
    std::vector<Ref<Material>> sharedMaterials;

    Renderer();
    ~Renderer() override;

    void OnEnable() override;
    void OnDisable() override;

    // The world box the renderer covers; around its position with no size when it has
    // nothing to draw.
    virtual Bounds bounds() const;
    // The position of its sorting layer in the game's drawing order (an unknown layer sorts
    // as "Default", with one warning).
    int sortingLayerValue() const;

    // The first authored material, or null.
    Material* sharedMaterial() const;
    // This renderer's own copy of its first material (made on first use), or null.
    Material* material();
    // This renderer's own copies of its materials, made on first use, so changing a colour
    // changes only this renderer. Setting the list takes new assets and drops the copies.
    const std::vector<Material*>& materials();
    void materials(const std::vector<Material*>& value);

    // Whether some enabled camera that draws its layer sees any part of its box.
    bool isVisible() const;

    // The enabled renderers, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(sortingLayerName);
        QV_FIELD(sortingOrder);
        QV_FIELD(sharedMaterials);
    }

private:
    std::vector<std::unique_ptr<Material>> instances_;
    std::vector<Material*> instanceLinks_;
    // The layer value found for the name last read (names change rarely).
    mutable std::string cachedLayerName_;
    mutable int cachedLayerValue_ = -1;
};

}  // namespace engine
