#pragma once

#include "engine/core/Geometry.h"

#include <string>

/// The parts of the running engine, for the game to reach from anywhere. Frame thread only, unless marked.
namespace engine {

class Audio;
class Display;
class Files;
class Host;
class HttpClient;
class Settings;
class Stage;
class TextureCache;
class Worker;

Audio& audio();
Display& display();
Files& files();
HttpClient& http();
Stage& stage();
TextureCache& textures();
Worker& worker();
Size visibleSize();

/// Any thread.
Host& host();
Settings& settings();

/// Any thread: carried out at the start of the next frame.
void showMessageBox(std::string text, std::string title);
void endGame();

void setFrameInterval(double seconds);
void stopFrames();
void startFrames();

/// Hands an http, https or market address to the host. Anything else is only logged.
void openUrl(const std::string& url);

} // namespace engine
