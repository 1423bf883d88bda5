#pragma once
// The reproducible random sequence behind the training texts: a chaotic map
// evaluated in 80-bit extended precision (see common/Extended.h), so the same
// text number gives the same text everywhere.

namespace zorvik {

class RandomSequence {
public:
    // N1..N4 are the digits of the text number from left to right; callers
    // may pass digits shifted by an offset (-1, 10 and above).
    void Seed(int min, int max, int n1, int n2, int n3, int n4);
    int Next(); // the next value in min..max, or -1 before the first Seed

    double state() const { return x_; }

private:
    int min_ = 0;
    int max_ = 0;
    double x_ = 0.0;
    bool seeded_ = false;
};

// The process-wide sequence.
void SeedRandom(int min, int max, int n1, int n2, int n3, int n4);
int NextRandom();

} // namespace zorvik
