/*
 * Registers commands that pass typed words on to the simulated device. Each one checks its words
 * first, then asks the device to act, and turns a refusal into an error text for the driver to
 * print.
 */
#include "device_commands.h"

#include <ostream>

#include "headless_driver.h"
#include "platform/device.h"

namespace clave {

// The commands keep references to the device, so it must live as long as the driver can run them.
void addDeviceCommands(HeadlessDriver& driver, platform::Device& device) {
    driver.addCommand("consent", "consent yes|no  answer the consent form on screen",
                      [&device](const HeadlessDriver::Args& a) -> std::string {
                          // The count is tested first, so a[0] is read only when there is a word.
                          if (a.size() != 1 || (a[0] != "yes" && a[0] != "no")) return "consent takes yes or no";
                          if (!device.consent().answerForm(a[0] == "yes")) return "no consent form is on screen";
                          return "";
                      });
    driver.addCommand("interstitial", "interstitial close  close the interstitial ad on screen",
                      [&device](const HeadlessDriver::Args& a) -> std::string {
                          if (a.size() != 1 || a[0] != "close") return "interstitial takes close";
                          if (!device.closeShownInterstitial()) return "no interstitial ad is on screen";
                          return "";
                      });
    driver.addCommand("services", "services close  close the store-services dialog on screen",
                      [&device](const HeadlessDriver::Args& a) -> std::string {
                          if (a.size() != 1 || a[0] != "close") return "services takes close";
                          if (!device.storeServices().closeErrorDialog()) return "no store-services dialog is on screen";
                          return "";
                      });
    driver.addCommand("ads", "ads  the banners, interstitial ads and consent form",
                      [&device, &driver](const HeadlessDriver::Args& a) -> std::string {
                          if (!a.empty()) return "ads takes nothing";
                          // Goes to the driver's output, because a returned text would count as an
                          // error.
                          driver.out() << platform::describeAdState(device);
                          return "";
                      });
}

}  // namespace clave
