#pragma once

#include "levels/frame/ToolStep.h"

namespace larder {

/// Six spoonfuls of melted chocolate go into the mould.
class Chocolate_Candy3 : public ToolStep {
public:
    Chocolate_Candy3();

private:
    void addTools() override;
};

} // namespace larder
