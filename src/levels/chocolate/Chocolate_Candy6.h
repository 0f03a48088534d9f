#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// The glaze is poured over the candy. The step then moves on by itself.
class Chocolate_Candy6 : public ToolStep {
public:
    Chocolate_Candy6();

private:
    void addTools() override;
    void finish() override { Next_Wait(); }
};

} // namespace larder
