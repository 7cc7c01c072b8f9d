#pragma once

struct _XDisplay;

// Counts the bells rung on the test display (the program's beep), through the X keyboard extension's
// bell notifications on a connection of its own.
class BellWatch {
public:
    BellWatch();
    ~BellWatch();
    BellWatch(const BellWatch&) = delete;
    BellWatch& operator=(const BellWatch&) = delete;

    // False when the display or its keyboard extension could not be reached.
    bool Ready() const { return display_ != nullptr; }
    // The bells rung since the watch began.
    int Rings();

private:
    _XDisplay* display_ = nullptr;
    int xkbEventType_ = 0;
    int rings_ = 0;
};
