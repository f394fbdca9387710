package com.orvik.kx.test;

import com.orvik.kx.GameRenderer;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.TimeUnit;

/**
 * Run with a device class that has none of the methods the native side calls (launch asks it to keep
 * the screen on): each such call must do nothing, leave no Java exception behind, and the library
 * must go on working.
 */
public final class MissingMethodTest {
    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        ExecutorService renderer = Executors.newSingleThreadExecutor(r -> new Thread(r, "renderer"));
        try {
            renderer.submit(() -> {
                GameRenderer.nativeInit(800, 480);
                for (int frame = 0; frame < 10; ++frame) GameRenderer.nativeRender();
            }).get(10, TimeUnit.SECONDS);
            System.out.println("ok   calls to missing Java methods did nothing and frames went on");
        } catch (Exception e) {
            System.out.println("FAIL " + e.getCause());
            System.exit(1);
        } finally {
            renderer.shutdownNow();
        }
    }
}
