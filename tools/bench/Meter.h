#pragma once

#include <functional>
#include <vector>

namespace Tarvok {

// What a piece of work took, in milliseconds.
struct Cost {
    double elapsed = 0;
    double processor = 0;  // of all threads together; other programs disturb it far less
};

Cost Measure(const std::function<void()>& work);

// The costs of many frames.
class Costs {
public:
    void Add(Cost cost) { m_costs.push_back(cost); }
    void Add(const Costs& more) { m_costs.insert(m_costs.end(), more.m_costs.begin(), more.m_costs.end()); }
    int Count() const { return static_cast<int>(m_costs.size()); }

    Cost Median() const { return Percentile(50); }
    Cost Worst() const { return Percentile(100); }
    // Each of the two times is ranked by itself.
    Cost Percentile(int percent) const;

private:
    std::vector<Cost> m_costs;
};

// Of this process.
double ResidentMegabytes();
double PeakResidentMegabytes();
double SecondsSinceLaunch();

}  // namespace Tarvok
