// SPDX-License-Identifier: GPL-3.0-or-later
// A singly linked stack of pointers it does not own; base of the screen stack and the game-state stack.
#pragma once
#include <cstdint>
#include <memory>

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

// A stack that owns its entries, all of type T: the one place where they are cast back and deleted.
// A derived class whose Print differs reports leftovers in its own destructor, as above.
template <typename T>
class TOwningStack : public TStack {
public:
    ~TOwningStack() override
    {
        ReportLeftovers();
        for (TStackNode* n = Head; n; n = n->Next) {
            delete static_cast<T*>(n->Data);
            n->Data = nullptr;
        }
    }

    void PushEntry(std::unique_ptr<T> entry) { TStack::Push(entry.release()); }
    bool Pop() override
    {
        delete TopEntry();
        return TStack::Pop();
    }
    T* TopEntry() const { return static_cast<T*>(Top()); }

    template <typename F>
    void ForEachEntry(F visit) const
    {
        for (const TStackNode* n = Head; n; n = n->Next) visit(*static_cast<const T*>(n->Data));
    }

private:
    // Only owned entries of type T go in.
    void Push(void* data) override { TStack::Push(data); }
};
