/*
 * Converts a check's separate pass and fail fields into the two-entry endings list that the run
 * loop reads.
 */
#include "qv/actionlists/ActionCheck.h"

namespace QV {

void ActionCheck::Upgrade() {
    // The value -99 marks fields already moved, and endings that exist are left alone, so repeated
    // calls add nothing.
    if (skipActionTrue == -99 || !endings.empty()) return;
    ActionEnd pass;
    pass.resultAction = resultActionTrue;
    pass.skipAction = skipActionTrue;
    pass.skipActionActual = skipActionTrueActual;
    pass.linkedCutscene = linkedCutsceneTrue;
    pass.linkedAsset = linkedAssetTrue;
    ActionEnd fail;
    fail.resultAction = resultActionFail;
    fail.skipAction = skipActionFail;
    fail.skipActionActual = skipActionFailActual;
    fail.linkedCutscene = linkedCutsceneFail;
    fail.linkedAsset = linkedAssetFail;
    // Pass must go in first, because GetNextOutputIndex returns 0 for pass and 1 for fail.
    endings.push_back(pass);
    endings.push_back(fail);
    skipActionTrue = -99;
}

void ActionCheck::SetOutputs(const ActionEnd& actionEndOnPass, const ActionEnd& actionEndOnFail) {
    Action::SetOutputs({actionEndOnPass, actionEndOnFail});
}

}  // namespace QV
