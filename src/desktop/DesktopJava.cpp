/*
 * Gives the game C++ functions where it looks for Java methods: a match on class, name and
 * signature returns one bound to this host, and no match returns an empty one. Bodies that answer
 * about ads and rewards call the game's native methods directly, before the call returns. The flag
 * closeAfterAd links two of them: setValueForCheckScreen sets it and loadAdmob reads it.
 */
#include "desktop/DesktopJava.h"

#include "app/AdmobHelper.h"
#include "app/NativeMethods.h"
#include "app/Stored.h"
#include "engine/io/Files.h"

namespace larder {

JavaMethod DesktopJava::findJavaMethod(const char* className, const char* name, const char* signature) {
    using Arguments = std::vector<std::string>;
    // A constexpr table needs plain function pointers, so the lambdas capture nothing and get the
    // host as a parameter.
    struct Method {
        std::string_view name;
        std::string_view signature;
        void (*body)(DesktopJava&, const Arguments&);
    };
    static constexpr std::string_view kTakesString = "(Ljava/lang/String;)V";
    // After setValueForCheckScreen("closeApp"), loadAdmob ends the game; after another marker it
    // answers NotAvailAd.
    static constexpr std::array<Method, 9> kActivity{{
        {"showAd", "()V", [](DesktopJava&, const Arguments&) { native::HideBannerAd(); }},
        {"hideAd", "()V", [](DesktopJava&, const Arguments&) { native::HideBannerAd(); }},
        {"isAvailAd", "()V", [](DesktopJava&, const Arguments&) { native::NotAvailAd(); }},
        {"loadAdmob", "()V",
         [](DesktopJava& self, const Arguments&) { self.closeAfterAd ? native::endGame() : native::NotAvailAd(); }},
        {"setValueForCheckScreen", kTakesString,
         [](DesktopJava& self, const Arguments& marker) { self.closeAfterAd = marker.at(0) == "closeApp"; }},
        {"showMoreApps", kTakesString, [](DesktopJava&, const Arguments& link) { engine::openUrl(link.at(0)); }},
        {"loadApp", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", [](DesktopJava&, const Arguments&) {}},
        {"ShareImageJNI", "()V",
         [](DesktopJava& self, const Arguments&) { self.sharePicture(files().writable(kPhotoFile)); }},
        {"FaceBook_Reward", "()V", [](DesktopJava&, const Arguments&) { native::myCppFunction(); }},
    }};

    // As a view, == compares characters; two plain pointers would compare addresses.
    const std::string_view owner = className;
    if (owner == InternetClassName && name == std::string_view("isConnected") && signature == std::string_view("()Z"))
        return [this](const Arguments&) { return connected; };
    // The returned function holds a pointer to this host, so it must not outlive it.
    for (const Method& method : kActivity)
        if (owner == AppActivityClassName && method.name == name && method.signature == signature)
            return [this, body = method.body](const Arguments& arguments) {
                body(*this, arguments);
                return false;
            };
    return {};
}

} // namespace larder
