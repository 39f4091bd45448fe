/*
 * Default loading for remembered components: the text is ignored and the routine form runs the
 * virtual plain form.
 */
#include "qv/inventory/RememberedComponent.h"

namespace QV {

void RememberedComponent::LoadData(const std::string& /*stringData*/) {}

engine::Routine RememberedComponent::LoadDataCo(std::string stringData) {
    LoadData(stringData);
    co_return;
}

}  // namespace QV
