/*
 * Turns plain C++ calls into calls of Java methods, which the host finds by class, name and
 * signature. Everything but the connection check goes through callActivity, which hands over
 * strings and drops any result. The signature has to agree with the number of strings passed.
 */
#include "app/AdmobHelper.h"

#include "app/Larder.h"
#include "engine/Host.h"
#include "engine/io/Url.h"

namespace larder::AdmobHelper {
namespace {

constexpr const char* kTakesNothing = "()V";
constexpr const char* kTakesString = "(Ljava/lang/String;)V";

void callActivity(const char* name, const char* signature = kTakesNothing,
                  const std::vector<std::string>& arguments = {}) {
    if (const JavaMethod method = host().findJavaMethod(AppActivityClassName, name, signature))
        method(arguments);
}

} // namespace

void showAd() {
    callActivity("showAd");
}

void hideAd() {
    callActivity("hideAd");
}

void isAvailAd() {
    callActivity("isAvailAd");
}

void loadAdmob() {
    callActivity("loadAdmob");
}

void setValueForCheckScreen(const char* marker) {
    callActivity("setValueForCheckScreen", kTakesString, {marker});
}

// An empty link becomes an empty string, which still counts as a value, so the call goes ahead;
// only an address that addressToOpen turns down stops it. The link is read at once and must not be
// null.
void showMoreApps(const char* link) {
    // What to do about a link that was never set is the Java part's business.
    if (const std::optional<std::string> address = *link == '\0' ? std::string() : addressToOpen(link))
        callActivity("showMoreApps", kTakesString, {*address});
}

void loadApp(const char* key, const char* second, const char* third) {
    callActivity("loadApp", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {key, second, third});
}

void ShareImageJNI() {
    callActivity("ShareImageJNI");
}

void FaceBook_Reward() {
    callActivity("FaceBook_Reward");
}

// Answers straight away, and a Java method that can't be found counts as no connection.
bool isInternetConnected() {
    const JavaMethod method = host().findJavaMethod(InternetClassName, "isConnected", "()Z");
    return method && method({});
}

} // namespace larder::AdmobHelper
