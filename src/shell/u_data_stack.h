// A singly linked stack of pointers it does not own; base of the screen stack and the game-state stack.
#pragma once
#include <cstdint>

class TStack {
public:
    TStack() = default;
    virtual ~TStack();
    TStack(const TStack&) = delete;
    TStack& operator=(const TStack&) = delete;

    virtual void Push(void* data);
    virtual bool Pop();
    virtual void* Top() const;
    virtual void Print() const;

    bool Empty() const { return Head == nullptr; }

protected:
    struct TStackNode {
        void* Data;
        TStackNode* Next;
    };
    TStackNode* Head = nullptr;
    // A derived destructor calls this first, so the report prints the derived way.
    void ReportLeftovers();

private:
    void FreeNodes();
    bool Reported = false;
};
