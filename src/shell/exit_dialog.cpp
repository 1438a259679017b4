/*
 * Shows the exit question over the current screen, then either stops the sound and exits or fades
 * the dialog out and puts it back where it was parked.
 */
#include "shell/exit_dialog.h"

namespace lockmere {

ExitDialog::ExitDialog(Clip& dialog, Clock& clock, Sound& sound, Device& device)
    : dialog_(dialog), parked_(dialog.position()), agenda_(clock), sound_(sound), device_(device) {}

void ExitDialog::show() {
  // Drops a fade left from an earlier "no", whose ending would hide and park the reopened dialog.
  agenda_.clear();
  dialog_.pose().alpha = 1;
  dialog_.setVisible(true);
  dialog_.moveTo({0, 0});
  dialog_["yes_btn"].arm(Pointer::press, {"yesFunclose1", [this](Clip&) { yesFunclose1(); }});
  dialog_["no_btn"].arm(Pointer::press, {"noFunclose1", [this](Clip&) { noFunclose1(); }});
}

void ExitDialog::yesFunclose1() {
  sound_.stopAll();
  device_.exit();
}

void ExitDialog::noFunclose1() {
  agenda_.tween(dialog_, {.alpha = 0}, 700ms, [this] {
    dialog_.setVisible(false);
    dialog_.moveTo(parked_);
  });
}

}  // namespace lockmere
