// The native half of Probe.java. It goes into the tests' own copy of the library.

#include "app/AdmobHelper.h"
#include "engine/Engine.h"
#include "harness/Names.h"

#include <jvmti.h>

namespace {

// Copies the letters before giving them back, since the pointer may not be used after the release.
// The string must not be null.
std::string textOf(JNIEnv* env, jstring string) {
    const char* letters = env->GetStringUTFChars(string, nullptr);
    std::string text = letters;
    env->ReleaseStringUTFChars(string, letters);
    return text;
}

/// The VM's own count, from a walk over the roots of its heap.
int countReferences(JNIEnv* env) {
    JavaVM* vm = nullptr;
    jvmtiEnv* tools = nullptr;
    // FollowReferences needs this capability, so it is added before the walk.
    const jvmtiCapabilities needs{.can_tag_objects = 1};
    const jvmtiHeapCallbacks callbacks{.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                                                     const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                                                     jlong*, jlong*, jint, void* count) -> jint {
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL || kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL)
            ++*static_cast<int*>(count);
        // Without JVMTI_VISIT_OBJECTS in the answer the walk doesn't go on into the object, so it
        // ends at the roots.
        return 0;
    }};
    int count = 0;
    // Each step needs the one before it, and || stops at the first that fails. FatalError doesn't
    // return, so no false count gets out.
    if (env->GetJavaVM(&vm) != JNI_OK || vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2) != JNI_OK ||
        tools->AddCapabilities(&needs) != JVMTI_ERROR_NONE ||
        tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        env->FatalError("the VM can't count its references");
    return count;
}

} // namespace

extern "C" {

JNIEXPORT void Java_bridge_Probe_open(JNIEnv* env, jclass /*probe*/, jstring scene) {
    const std::string wanted = textOf(env, scene);
    for (const larder::SceneName& known : larder::sceneNames())
        if (known.name == wanted)
            known.open();
}

JNIEXPORT jfloatArray Java_bridge_Probe_find(JNIEnv* env, jclass /*probe*/, jstring file) {
    const std::string wanted = textOf(env, file);
    for (const engine::Quad& quad : engine::stage().compose()) {
        // The first quad that shows this file and isn't fully transparent wins. The texture is
        // tested for null before its file is asked for.
        if (!quad.texture || quad.texture->file() != wanted || quad.tint.alpha == 0)
            continue;
        const engine::Point centre = quad.place(quad.part).centre();
        jfloatArray found = env->NewFloatArray(2);
        env->SetFloatArrayRegion(found, 0, 2, std::array{centre.x, centre.y}.data());
        return found;
    }
    return nullptr;
}

JNIEXPORT jint Java_bridge_Probe_referencesLeftByAllCalls(JNIEnv* env, jclass /*probe*/) {
    using namespace larder::AdmobHelper;
    // Local references live until the native method returns, so those that the calls below leave
    // behind are still there at the second count. With 12 before and 15 after, the answer is 3.
    const int before = countReferences(env);
    for (const auto call : {showAd, hideAd, isAvailAd, loadAdmob, ShareImageJNI, FaceBook_Reward})
        call();
    setValueForCheckScreen("closeApp");
    showMoreApps("https://store.example");
    loadApp("key", "second", "third");
    isInternetConnected();
    return countReferences(env) - before;
}

} // extern "C"
