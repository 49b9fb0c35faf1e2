#pragma once

#include "ui/toolkit.h"

namespace Scripts {

/// A progress bar with its value and maximum written on it.
class BarCounter : public Component {
public:
    /// Seconds that a fill takes, whatever its size.
    float duration = 1;
    Ref<Label> counter;
    Ref<Image> fill;
    /// {0} is the value, {1} the maximum.
    std::string counterFormat = "{0}/{1}";
    /// From the share of the maximum to the share of the bar.
    Curve barFillCurve;
    FIELDS(duration, counter, fill, counterFormat, barFillCurve)

    /// Raised when an animated fill has reached its target.
    Event<> OnBarFill;
    std::int64_t maxCount = 0;

    void SetMaxCount(std::int64_t value) { maxCount = value; }
    /// The value last shown.
    std::int64_t LastCount() const { return lastCount; }

    /// Each of these ends the fill under way, whose task then finishes.
    void SetCounter(double value);
    void SetCounterAsMax();
    /// Fills up to a higher value; any other is shown at once.
    Task<> RunCounter(std::int64_t countTo);
    Task<> RunCounterTask(std::int64_t countTo) { return RunCounter(countTo); }

private:
    void Show(double value);

    std::int64_t lastCount = 0;
    Tween filling;
};

}  // namespace Scripts
