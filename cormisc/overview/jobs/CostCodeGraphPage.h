#pragma once
// The page of the cost-code graph: at most ten of the job's cost lines, given by the running
// numbers of its first and last row. A page turn moves by nine rows, so that one row of the old
// page stays in view; a record step moves by one.

namespace corlane::cormisc {

class CostCodeGraphPage {
public:
    static constexpr int PageRows = 10;
    static constexpr int PageTurn = 9;

    // The first page of `rows` cost lines.
    void build(int rows);
    void pageUp();
    void pageDown();
    void recordUp();
    void recordDown();

    int first() const { return first_; }
    int last() const { return last_; }

private:
    int rows_ = 0;
    int first_ = 0;
    int last_ = 0;
};

} // namespace corlane::cormisc
