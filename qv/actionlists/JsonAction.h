#pragma once
// An action carried as its class name and its fields as JSON text: how actions are copied.
// Copies are read in the same run, so their links name assets by path and live scene
// objects by instance ID.

#include <memory>
#include <string>
#include <vector>

namespace QV {

class Action;

class JsonAction {
public:
    std::string className;  // namespace-qualified ("QV.ActionPause")
    std::string jsonData;
    std::vector<bool> endingReferencesBuffer;
    std::vector<int> endingOverrideIndex;

    JsonAction(std::string className, std::string jsonData, int numOutputs);

    // Null when the text is empty or the class or text cannot be read.
    std::unique_ptr<Action> CreateAction() const;
    // A new action of the same kind with the same fields.
    static std::unique_ptr<Action> CreateCopy(const Action* action);
};

}  // namespace QV
