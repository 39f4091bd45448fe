#pragma once
// The sample game's own action kinds: enough to show lists starting, waiting, branching,
// running an asset with a parameter, changing a variable and switching scenes.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {
class ActionListAsset;
}

namespace qvplay {

// Says a line in the log, with its tokens ([var:ID], [param:ID]) replaced.
class DemoSay : public QV::Action {
public:
    std::string text;

    float Run() override;
    void AssignValues(std::vector<QV::ActionParameter>* parameters) override { parameters_ = parameters; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(text);
    }

private:
    std::vector<QV::ActionParameter>* parameters_ = nullptr;
};

// Waits a number of game seconds.
class DemoWait : public QV::Action {
public:
    float seconds = 1.0f;

    float Run() override;
    void Skip() override {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(seconds);
    }
};

// Adds to a global integer variable.
class DemoAddToVariable : public QV::Action {
public:
    int variableID = 0;
    int amount = 1;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(variableID);
        QV_FIELD(amount);
    }
};

// Leaves through output 0 when a global integer variable equals a value, else output 1.
class DemoCheckVariable : public QV::ActionCheck {
public:
    int variableID = 0;
    int intValue = 0;

    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::ActionCheck);
        QV_FIELD(variableID);
        QV_FIELD(intValue);
    }
};

// Runs an action-list asset, setting one integer parameter on the run's copy.
class DemoRunAsset : public QV::Action {
public:
    engine::Ref<QV::ActionListAsset> asset;
    int parameterID = -1;
    int parameterValue = 0;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(asset);
        QV_FIELD(parameterID);
        QV_FIELD(parameterValue);
    }
};

// Switches to another scene through the scene changer (and so through the loading scene).
class DemoChangeScene : public QV::Action {
public:
    std::string sceneName;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(sceneName);
    }
};

// Chooses the language the game is shown in.
class DemoSetLanguage : public QV::Action {
public:
    int language = 0;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(language);
    }
};

// Saves the game to a slot, on the save thread when asked, with an optional label.
class DemoSave : public QV::Action {
public:
    int saveID = 1;
    bool threaded = false;
    std::string label;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(saveID);
        QV_FIELD(threaded);
        QV_FIELD(label);
    }
};

// Loads the game from a slot. A slot is listed, and so can be loaded, only once its save has
// been handed over: while a save of the slot is still being written on the save thread, the
// load waits for it.
class DemoLoad : public QV::Action {
public:
    int saveID = 1;

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
        QV_FIELD(saveID);
    }
};

}  // namespace qvplay
