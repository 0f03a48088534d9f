#pragma once

/// The one place that replaces the running scene, and the only one that knows them all. Every switch fades, except
/// the one to the splash.
namespace larder::ScreenManager {

void onSplash();
void onLevelSelect();
void onLastScreen();

void onChocolate_Candy1();
void onChocolate_Candy2();
void onChocolate_Candy3();
void onChocolate_Candy4();
void onChocolate_Candy5();
void onChocolate_Candy6();
void onChocolate_Candy7();

void onGummy_Candy1();
void onGummy_Candy2();
void onGummy_Candy3();
void onGummy_Candy3_1();
void onGummy_Candy4();
void onGummy_Candy5();
void onGummy_Candy6();

void onLollyPop_Level_1();
void onLollyPop_Level_2();
void onLollyPop_Level_3();
void onLollyPop_Level_4();
void onLollyPop_Level_5();
void onLollyPop_Level_6();

} // namespace larder::ScreenManager
