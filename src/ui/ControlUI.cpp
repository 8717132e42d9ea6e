/*
 * Switches a screen's or popup's own node on and off, and passes show requests to its manager by
 * menu value, doing nothing while that manager is unset.
 */
#include "ui/ControlUI.h"

#include "platform/scene/Node.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {

void ControlUI::ActiveShow(bool value) { GetNode().SetActive(value); }

bool ControlUI::Showing() const { return GetNode().ActiveSelf(); }

void ControlUI::ShowUI() {
    if (UIManager::ins != nullptr) UIManager::ins->ShowUI(menuUI);
}

void ControlUI::ShowPopup() {
    if (PopupManager::ins != nullptr) PopupManager::ins->ShowPopup(menuPopup);
}

}  // namespace game
