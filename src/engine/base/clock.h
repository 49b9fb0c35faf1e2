#pragma once

namespace engine {

/// The only source of time in the game.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never goes back.
    virtual double Steady() const = 0;

    /// The device's idea of the date, in seconds since 1970 UTC.
    virtual double Unix() const = 0;

    /// Seconds by which local time is ahead of UTC.
    virtual int UtcOffset() const = 0;

    /// Lets that much time go by.
    virtual void Pass(double seconds) = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    double Steady() const override;
    double Unix() const override;
    int UtcOffset() const override;
    void Pass(double seconds) override;

private:
    double origin;
};

/// Moves only when told to, which makes a run repeatable and as fast as the machine.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(double startDate = 1'780'000'000) : startDate(startDate) {}
    double Steady() const override { return elapsed; }
    double Unix() const override { return startDate + elapsed; }
    int UtcOffset() const override { return utcOffset; }
    void Pass(double seconds) override { elapsed += seconds; }

    int utcOffset = 0;

private:
    double startDate;
    double elapsed = 0;
};

}  // namespace engine
