/*
 * Fills in the title and description of the blank check.
 */
#include "qv/actionlists/ActionCheckTemplate.h"

namespace QV {

ActionCheckTemplate::ActionCheckTemplate() {
    title = "Check template";
    description = "This is a blank 'Check' Action template.";
}

}  // namespace QV
