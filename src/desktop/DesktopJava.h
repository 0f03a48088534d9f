#pragma once

#include "app/Config.h"
#include "engine/Host.h"

namespace larder {

/// A host whose Java part is written in C++, behind the same look-up by class, name and signature. It has no ad
/// network: it never has a banner or an interstitial, and grants every reward at once.
class DesktopJava : public engine::Host {
public:
    explicit DesktopJava(const Config& config) : connected(!config.service.empty()) {}

    engine::JavaMethod findJavaMethod(const char* className, const char* name, const char* signature) override;

protected:
    virtual void sharePicture(const std::filesystem::path& picture) = 0;

private:
    bool connected;
    bool closeAfterAd = false;
};

} // namespace larder
