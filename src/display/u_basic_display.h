// Base of every battlefield layer: the screen it draws on and the camera that places its sprites.
#pragma once

class TDisplay;
class TMoves;

class TBasicDisplay {
public:
    TBasicDisplay(TDisplay& display, TMoves& camera) : Display(display), Camera(camera) {}

    TDisplay& Display;
    TMoves& Camera;
};
