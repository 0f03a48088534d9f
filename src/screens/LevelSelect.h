#pragma once

#include "engine/ui/ScrollList.h"
#include "screens/MenuBar.h"
#include "screens/Screen.h"

namespace larder {

/// Where the child picks a candy, from three signposts in a land that scrolls sideways.
class LevelSelect : public Screen {
public:
    void init() override;
    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onKeyReleased() override;

private:
    struct Signpost;

    void addSignpost(const Signpost& signpost);
    void addMenuItem();
    void showWholeWorld();
    void CallIntertial();
    void onLevel(const Signpost& signpost, Button& button);
    void backToSplash();

    ScrollList* scrollView = nullptr;
};

} // namespace larder
