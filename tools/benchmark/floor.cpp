// The least that any game could cost: a bare window that draws one full-screen picture. It prints a line after its
// first frame, then the mean of its frames in milliseconds and its peak memory in megabytes.

#include "benchmark/Gauges.h"

#include <SDL_image.h>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: benchmark-floor PICTURE WIDTH HEIGHT FRAMES\n";
        return 1;
    }
    gauges::switchVsyncOff();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SDL_atoi(argv[2]),
                                          SDL_atoi(argv[3]), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!picture) {
        std::cerr << "benchmark-floor: " << SDL_GetError() << '\n';
        return 1;
    }
    const auto drawFrame = [&] {
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        gauges::finishDrawing(renderer);
    };

    drawFrame();
    std::cout << "drawn\n" << std::flush;
    const int frames = SDL_atoi(argv[4]);
    const gauges::Stopwatch watch;
    for (int frame = 0; frame < frames; ++frame)
        drawFrame();
    std::cout << watch.milliseconds() / frames << ' ' << gauges::megabytes("VmHWM:") << '\n';
    SDL_Quit();
    return 0;
}
