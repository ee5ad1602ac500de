/*
 * Passes the title, message, two captions and link to the system dialog service in one call; init
 * reads the link at that moment, so SetUrlString has to be called before it.
 */
#include "ads/mediation/native_dialog.h"

#include "platform/core/world.h"
#include "platform/services/services.h"

namespace MxtAdSdk {

NativeDialog::NativeDialog(std::string title, std::string message)
    : NativeDialog(std::move(title), std::move(message), "Ok", "Cancel") {}

NativeDialog::NativeDialog(std::string title, std::string message, std::string yes, std::string no)
    : title(std::move(title)), message(std::move(message)), yesButton(std::move(yes)), noButton(std::move(no)) {}

void NativeDialog::init(platform::World& world) const {
  world.system<platform::Services>().systemDialog().show({title, message, yesButton, noButton, urlString});
}

}  // namespace MxtAdSdk
