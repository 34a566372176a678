/*
 * Opens the native extension once and sends every operation through `call`, which traces it and
 * turns exceptions into the returned text. If opening fails, `context_` stays null and each later
 * operation answers with an error message.
 */
#include "system/ads/AdXANE.h"

#include "engine/Runtime.h"

#include <stdexcept>

namespace velmora {
namespace {

void trace(std::string_view text)
{
    engine::runtime().ports.device.trace(std::string{"AdXANE: "}.append(text));
}

}  // namespace

AdXANE::AdXANE()
{
    trace("opening the extension");
    try {
        context_ = engine::runtime().ports.extensions.open(kIdentifier);
    } catch (const std::exception& error) {
        trace(error.what());
    }
}

std::string AdXANE::initialise(std::string_view operation, const Setup& setup, bool debug)
{
    const auto& device = engine::runtime().ports.device.info();
    // The arguments have no names, so their order is the contract with the native side. The debug
    // variant differs only in its flag and its traced name.
    return call(operation, "init",
                {setup.banner.id, setup.rectangle.id, setup.interstitial.id, setup.banner.used, setup.rectangle.used,
                 setup.interstitial.used, setup.bannerDotti, debug, device.screenWidth, device.screenHeight,
                 setup.stageWidth, setup.stageHeight});
}

std::string AdXANE::call(std::string_view operation, std::string_view function,
                         const std::vector<engine::Extension::Argument>& arguments)
{
    trace(operation);
    try {
        // Thrown inside the `try`, so a missing extension is traced and answered like a failed
        // call.
        if (!context_)
            throw std::runtime_error{"This device has no ad extension"};
        return context_->call(function, arguments);
    } catch (const std::exception& error) {
        trace(error.what());
        return error.what();
    }
}

}  // namespace velmora
