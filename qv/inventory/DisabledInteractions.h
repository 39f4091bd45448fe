#pragma once
// The IDs of an item's interactions that are switched off for a stack, with the interactions
// left on. Copies of a stack share one of these, so switching an interaction on any of them
// changes what every one of them offers.
//
// IDs are listed in the order of the reference runtime's hash set, which the save text keeps:
// the order of adding, except that a new ID takes the place most recently freed by a removal,
// and the order starts afresh once the set is empty.

#include <vector>

namespace QV {

template <class Interaction>
class DisabledInteractions {
public:
    bool Contains(int id) const { return Find(id) != kNone; }
    bool Empty() const { return size_ == 0; }

    bool Add(int id) {
        if (Contains(id)) return false;
        if (!freed_.empty()) {
            const size_t place = freed_.back();
            freed_.pop_back();
            places_[place] = Place{id, true};
        } else {
            places_.push_back(Place{id, true});
        }
        ++size_;
        return true;
    }

    bool Remove(int id) {
        const size_t place = Find(id);
        if (place == kNone) return false;
        if (--size_ == 0) {
            Clear();
        } else {
            places_[place].used = false;
            freed_.push_back(place);
        }
        return true;
    }

    void Clear() {
        places_.clear();
        freed_.clear();
        size_ = 0;
    }

    // Calls f(id) in set order.
    template <class F>
    void ForEach(F&& f) const {
        for (const Place& place : places_) {
            if (place.used) f(place.id);
        }
    }

    // The interactions of the definition whose IDs are not in the set, in authored order.
    const std::vector<const Interaction*>& Enabled() const { return enabled_; }
    void Rebuild(const std::vector<Interaction>* all) {
        enabled_.clear();
        if (!all) return;
        for (const Interaction& interaction : *all) {
            if (!Contains(interaction.ID())) enabled_.push_back(&interaction);
        }
    }

private:
    struct Place {
        int id = 0;
        bool used = false;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    size_t Find(int id) const {
        for (size_t i = 0; i < places_.size(); ++i) {
            if (places_[i].used && places_[i].id == id) return i;
        }
        return kNone;
    }

    std::vector<Place> places_;
    std::vector<size_t> freed_;
    size_t size_ = 0;
    std::vector<const Interaction*> enabled_;
};

}  // namespace QV
