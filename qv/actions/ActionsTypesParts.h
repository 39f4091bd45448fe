#pragma once
// The parts of RegisterActionsTypes, one file each, so that no one file has to compile every
// action kind at once. Each registers its kinds in the catalogue's order; RegisterActionsTypes
// calls them in this order.

namespace QV {

void RegisterListAndRecordActions();
void RegisterObjectActions();
void RegisterSaveAndSoundActions();
void RegisterDialogueAndVariableActions();
void RegisterInventoryAndHotspotActions();
void RegisterMenuAndCameraActions();
void RegisterCharacterActions();
void RegisterSceneAndEngineActions();

}  // namespace QV
