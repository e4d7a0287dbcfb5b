#pragma once

#include "shell/widgets/Widgets.h"

namespace world
{
/// The slide that leaves the battery saver. It takes most of the slider's length in one go, which no stray touch does.
class SliderBatterySaver
{
public:
    explicit SliderBatterySaver(shell::Widget& parent) : slider(parent, "saverSlider")
    {
        slider.onHeld.Subscribe([this](bool isDown) { isDown ? OnPointerDown() : OnEndDrag(); });
    }

    engine::Event<> SliderMoved;

private:
    static constexpr double threshold = 0.7;

    void OnPointerDown() { sliderDragValue = slider.Value(); }

    void OnEndDrag()
    {
        const double distance = slider.Value() - sliderDragValue;
        slider.SetValue(0);
        if (distance > threshold)
            SliderMoved.Raise();
    }

    shell::Slider slider;
    double sliderDragValue = 0;
};
}
