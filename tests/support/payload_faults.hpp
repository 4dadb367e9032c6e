#pragma once

#include <string>
#include <vector>

// In the test binary every payload fault (an event dispatched with a payload that breaks its
// declaration, or a listener reading an element that is missing or of another type) fails the
// running test. A test that provokes faults on purpose opens this scope: while it lives, faults
// are collected here instead.
class ExpectPayloadFaults {
public:
    ExpectPayloadFaults();
    ~ExpectPayloadFaults();
    ExpectPayloadFaults(const ExpectPayloadFaults&) = delete;
    ExpectPayloadFaults& operator=(const ExpectPayloadFaults&) = delete;

    const std::vector<std::string>& faults() const { return faults_; }
    size_t count() const { return faults_.size(); }

private:
    friend void CollectPayloadFault(const std::string& fault);
    std::vector<std::string> faults_;
    ExpectPayloadFaults* outer_;
};
