#pragma once
// Logs the game camera the main camera follows and where the view stands, so that the log
// shows a drag camera panning.

#include "qv/actionlists/Action.h"

namespace qvplay {

class DemoReportCamera : public QV::Action {
public:
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(QV::Action);
    }
};

}  // namespace qvplay
