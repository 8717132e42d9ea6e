/*
 * Looks up the RectTransform on the graphic's own node at each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

RectTransform* Graphic::Rect() const { return GetNode().GetComponent<RectTransform>(); }

}  // namespace platform::ui
