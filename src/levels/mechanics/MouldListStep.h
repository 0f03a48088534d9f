#pragma once

#include "engine/ui/ScrollList.h"
#include "levels/frame/LevelScreen.h"

namespace larder {

/// The third step of gummy and lollipop: five moulds in a row that scrolls. Choosing one leads straight on.
class MouldListStep : public LevelScreen {
public:
    struct Recipe {
        /// With "%d" for the shape.
        const char* mould = nullptr;
        int firstLock = 0;
        /// The settings key that counts the scroll hints shown.
        const char* hintsKey = nullptr;
        void (*remember)(int shape) = nullptr;
        void (*nextScene)() = nullptr;
    };

    explicit MouldListStep(const Recipe& recipe);

    void onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;

private:
    void addSprites() override;
    void popupClosed() override;
    void touchbtn1(int shape, Button& button);

    Recipe recipe;
    ScrollList* mouldList = nullptr;
};

} // namespace larder
