#include "qv/speech/Soundtrack.h"

#include "qv/save/MainData.h"

namespace QV {

MainData Soundtrack::SaveMainData(MainData mainData) {
    return mainData;
}

void Soundtrack::LoadMainData(const MainData& /*mainData*/) {}

}  // namespace QV
