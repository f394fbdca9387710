package com.orvik.kx;

import java.util.ArrayList;
import java.util.List;

/** What the native side asked of the Java side: one line per static call with its thread, in order. */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String call) {
        calls.add(call + " @" + Thread.currentThread().getName());
    }

    public static synchronized List<String> snapshot() {
        return new ArrayList<>(calls);
    }

    /** The calls so far, one per line: what a native caller reads in one call. */
    public static synchronized String joined() {
        return String.join("\n", calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
